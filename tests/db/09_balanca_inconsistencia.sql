-- The serial port detected for a scale, and the accounting inconsistencies of a refused posting.

INSERT INTO zelta_mat.estado (uf, nome) VALUES ('MT', 'Mato Grosso');
INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Um', 'MT');
INSERT INTO zelta_pcp.balanca (id_balanca, nome_modelo_balanca) VALUES (1, 'TOLEDO');
INSERT INTO zelta_pcp.parametro_balanca (id_parametro_balanca, estacao, codigo_empresa, porta) VALUES (1, 'BALANCA-01', 1, 'COM1');
INSERT INTO zelta_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca, porta, padrao) VALUES
  (1, 1, 1, 'COM3', 1), (2, 1, 1, 'COM4', 0);

DO $$
BEGIN
  PERFORM zelta_pcp.pkg_parametro_balanca_item__setar_porta_serial_balanca(1, ' COM7 ');
  ASSERT (SELECT porta FROM zelta_pcp.parametro_balanca_item WHERE id_parametro_balanca_item = 1) = 'COM7', 'porta do item 1';
  ASSERT (SELECT porta FROM zelta_pcp.parametro_balanca_item WHERE id_parametro_balanca_item = 2) = 'COM4', 'o item 2 não muda';
  ASSERT (SELECT porta FROM zelta_pcp.parametro_balanca WHERE id_parametro_balanca = 1) = 'COM1', 'a estação não muda';

  BEGIN
    PERFORM zelta_pcp.pkg_parametro_balanca_item__setar_porta_serial_balanca(9, 'COM7');
    ASSERT false, 'item inexistente deveria falhar';
  EXCEPTION WHEN raise_exception THEN
    ASSERT SQLERRM = 'Balança 9 não encontrada nos parâmetros da estação.', SQLERRM;
  END;
  BEGIN
    PERFORM zelta_pcp.pkg_parametro_balanca_item__setar_porta_serial_balanca(1, '  ');
    ASSERT false, 'porta vazia deveria falhar';
  EXCEPTION WHEN raise_exception THEN
    ASSERT SQLERRM = 'Porta serial da balança não informada.', SQLERRM;
  END;
  ASSERT (SELECT porta FROM zelta_pcp.parametro_balanca_item WHERE id_parametro_balanca_item = 1) = 'COM7', 'porta apagada por chamada recusada';
END $$;

-- A posting routine notes two inconsistencies and refuses the posting: they come out in the
-- refusal's detail (the refused statement takes everything it wrote with it) and are recorded
-- for this connection afterwards.
DO $$
DECLARE
  v_mensagem text;
  v_detalhe text;
BEGIN
  BEGIN
    PERFORM zelta_fis.pkg_inconsistencia_contabil__registrar(1, '2025-05-02 10:00', 'NFP 1523', 'NFP', '1523', 'Conta contábil não parametrizada para a natureza 1101');
    PERFORM zelta_fis.pkg_inconsistencia_contabil__registrar(1, '2025-05-01 09:00', 'NFP 1524', 'NFP', '1524', repeat('Centro de custo inválido. ', 20));
    PERFORM zelta_fis.pkg_inconsistencia_contabil__recusar('Lançamento da nota 1523 recusado');
    ASSERT false, 'recusar deveria levantar um erro';
  EXCEPTION WHEN raise_exception THEN
    GET STACKED DIAGNOSTICS v_mensagem = MESSAGE_TEXT, v_detalhe = PG_EXCEPTION_DETAIL;
  END;
  ASSERT v_mensagem = 'CTB_ONLINE: Lançamento da nota 1523 recusado', v_mensagem;
  ASSERT zelta_fis.pkg_inconsistencia_contabil__grava_inconsistencia(v_detalhe) = 2, 'deveria gravar as duas inconsistências: ' || v_detalhe;
  ASSERT (SELECT string_agg(documento, ',' ORDER BY data, especie) FROM zelta_fis.inconsistencia_contabilizacao
           WHERE sessao = zelta.id_sessao() AND usuario = session_user) = '1524,1523', 'inconsistências gravadas';
  ASSERT (SELECT descricao_erro FROM zelta_fis.inconsistencia_contabilizacao WHERE documento = '1524') = repeat('Centro de custo inválido. ', 20),
    'a descrição (mais de 250 caracteres) é gravada inteira';

  -- A refusal after nothing was noted carries nothing; what ZERA forgets is not carried either.
  BEGIN
    PERFORM zelta_fis.pkg_inconsistencia_contabil__registrar(1, '2025-05-03', 'Y', 'NFP', '2', 'esquecida');
    PERFORM zelta_fis.pkg_inconsistencia_contabil__zera_inconsistencia();
    PERFORM zelta_fis.pkg_inconsistencia_contabil__recusar('Período fechado');
  EXCEPTION WHEN raise_exception THEN
    GET STACKED DIAGNOSTICS v_mensagem = MESSAGE_TEXT, v_detalhe = PG_EXCEPTION_DETAIL;
  END;
  ASSERT v_mensagem = 'CTB_ONLINE: Período fechado' AND v_detalhe = '', 'recusa sem inconsistências: ' || v_detalhe;
  ASSERT zelta_fis.pkg_inconsistencia_contabil__grava_inconsistencia(v_detalhe) = 0, 'nada a gravar';
  ASSERT zelta_fis.pkg_inconsistencia_contabil__grava_inconsistencia('não é uma lista') = 0, 'detalhe que não é lista';
  ASSERT zelta_fis.pkg_inconsistencia_contabil__grava_inconsistencia(NULL) = 0, 'detalhe nulo';
END $$;

-- Another connection's inconsistency: the module's role never sees it, not even without a
-- condition of its own; once that connection is gone, the next recording removes it.
INSERT INTO zelta_fis.inconsistencia_contabilizacao (sessao, codigo_empresa, data, chave, especie, documento, descricao_erro)
  VALUES ('1@outra-estacao', 1, '2025-05-02', 'X', 'NFE', 'OUTRA', 'de outra conexão');
SET ROLE zelta_user;
DO $$
BEGIN
  ASSERT (SELECT string_agg(documento, ',' ORDER BY documento) FROM zelta_fis.inconsistencia_contabilizacao) = '1523,1524',
    'o papel do módulo vê inconsistências de outra conexão';
  DELETE FROM zelta_fis.inconsistencia_contabilizacao;
  ASSERT zelta_fis.pkg_inconsistencia_contabil__grava_inconsistencia('[]') = 0, 'lista vazia';
END $$;
RESET ROLE;
DO $$
BEGIN
  ASSERT (SELECT count(*) FROM zelta_fis.inconsistencia_contabilizacao) = 0,
    'as da própria conexão saem com o DELETE; as de uma conexão encerrada, na gravação seguinte';
END $$;
